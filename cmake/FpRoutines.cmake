# Floating-point routines are written once as templates over an arithmetic
# policy. fpdemo_fp_routines(target file.cpp ...) compiles each file twice
# into `target`: once with FPU_POLICY = fpu::Native and once with
# FPU_POLICY = fpu::Emulated. The emulated copy is built with
# -mgeneral-regs-only, so no hardware floating-point instruction can appear in
# the emulated path; its object file ends in "_emulated.cpp.o", which the
# build check scans. A target whose compiler has no such flag (WebAssembly)
# builds the emulated copy like any other source.
include(CheckCXXCompilerFlag)
include(CMakePushCheckState)
# As an error: clang for WebAssembly only warns that the flag goes unused.
cmake_push_check_state(RESET)
set(CMAKE_REQUIRED_FLAGS -Werror)
check_cxx_compiler_flag(-mgeneral-regs-only FPDEMO_HAS_GENERAL_REGS_ONLY)
cmake_pop_check_state()

function(fpdemo_emulated_sources target)
  if(FPDEMO_HAS_GENERAL_REGS_ONLY)
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
      PROPERTIES COMPILE_OPTIONS "-mgeneral-regs-only")
  endif()
  target_sources(${target} PRIVATE ${ARGN})
endfunction()

function(fpdemo_fp_routines target)
  foreach(source IN LISTS ARGN)
    get_filename_component(absolute "${source}" ABSOLUTE)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}/src" "${absolute}")
    string(REGEX REPLACE "[/.]" "_" stem "${relative}")
    set(native "${PROJECT_BINARY_DIR}/fp_routines/${stem}_native.cpp")
    set(emulated "${PROJECT_BINARY_DIR}/fp_routines/${stem}_emulated.cpp")
    file(CONFIGURE OUTPUT "${native}" CONTENT
      "#include \"platform/fpu/policy.h\"\n#define FPU_POLICY ::fpu::Native\n#include \"${absolute}\"\n")
    file(CONFIGURE OUTPUT "${emulated}" CONTENT
      "#include \"platform/fpu/policy.h\"\n#define FPU_POLICY ::fpu::Emulated\n#include \"${absolute}\"\n")
    target_sources(${target} PRIVATE "${native}")
    fpdemo_emulated_sources(${target} "${emulated}")
  endforeach()
endfunction()
