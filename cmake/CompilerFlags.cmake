# fpdemo_compiler_takes(FLAG RESULT): whether the C++ compiler takes FLAG,
# a warning counting as a refusal (clang for WebAssembly only warns that
# target flags go unused).
include(CheckCXXCompilerFlag)
include(CMakePushCheckState)
function(fpdemo_compiler_takes flag result)
  cmake_push_check_state(RESET)
  set(CMAKE_REQUIRED_FLAGS -Werror)
  check_cxx_compiler_flag(${flag} ${result})
  cmake_pop_check_state()
endfunction()
