# Floating-point routines are written once as templates over an arithmetic
# policy. fpdemo_fp_routines(target file.cpp ...) compiles each file four
# times into `target`, with FPU_POLICY = fpu::Native, fpu::Emulated and the
# unmetered policy of each (for today's computer). The emulated copies are
# built with -mgeneral-regs-only, so no hardware floating-point instruction
# can appear in the emulated path; their object files end in
# "_emulated_metered.cpp.o" and "_emulated_unmetered.cpp.o", which the build
# check scans. A target whose compiler has no such flag (WebAssembly)
# builds the emulated copy like any other source.
include(${CMAKE_CURRENT_LIST_DIR}/CompilerFlags.cmake)
fpdemo_compiler_takes(-mgeneral-regs-only FPDEMO_HAS_GENERAL_REGS_ONLY)

function(fpdemo_emulated_sources target)
  if(FPDEMO_HAS_GENERAL_REGS_ONLY)
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
      PROPERTIES COMPILE_OPTIONS "-mgeneral-regs-only")
  endif()
  target_sources(${target} PRIVATE ${ARGN})
endfunction()

# One copy of `source` compiled with FPU_POLICY = `policy`.
function(fpdemo_policy_copy copy policy source)
  file(CONFIGURE OUTPUT "${copy}" CONTENT
    "#include \"platform/fpu/policy.h\"\n#define FPU_POLICY ${policy}\n#include \"${source}\"\n")
endfunction()

function(fpdemo_fp_routines target)
  foreach(source IN LISTS ARGN)
    get_filename_component(absolute "${source}" ABSOLUTE)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}/src" "${absolute}")
    string(REGEX REPLACE "[/.]" "_" stem "${relative}")
    foreach(path IN ITEMS Native Emulated)
      string(TOLOWER "${path}" name)
      set(metered "${PROJECT_BINARY_DIR}/fp_routines/${stem}_${name}_metered.cpp")
      set(unmetered "${PROJECT_BINARY_DIR}/fp_routines/${stem}_${name}_unmetered.cpp")
      fpdemo_policy_copy("${metered}" "::fpu::${path}" "${absolute}")
      fpdemo_policy_copy("${unmetered}" "::fpu::Unmetered<::fpu::${path}>" "${absolute}")
      if(path STREQUAL "Native")
        target_sources(${target} PRIVATE "${metered}" "${unmetered}")
      else()
        fpdemo_emulated_sources(${target} "${metered}" "${unmetered}")
      endif()
    endforeach()
  endforeach()
endfunction()
