# What the project's targets are made with. Relative paths start at the calling CMakeLists.txt.

# Adds every C++ source in and below the given folders, so that a new class needs no change to the build.
function(vellumar_add_folders target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources})
endfunction()

# Adds a UTF-8 resource script, which may include headers from src/ and name the type libraries. CMake's own rule for
# resources would not notice a change to either.
function(vellumar_add_resources target script)
  cmake_path(ABSOLUTE_PATH script)
  cmake_path(GET script STEM name)
  set(object "${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}.res.obj")
  add_custom_command(
    OUTPUT "${object}"
    COMMAND "${CMAKE_RC_COMPILER}" --codepage=65001 --output-format=coff
            -I "${PROJECT_SOURCE_DIR}/src" -I "${VELLUMAR_IDL_OUTPUT_DIR}"
            --preprocessor-arg=-MMD "--preprocessor-arg=-MF${object}.d" "--preprocessor-arg=-MQ${object}"
            "${script}" "${object}"
    DEPENDS "${script}" vellumar_idl ${VELLUMAR_TYPE_LIBRARIES}
    DEPFILE "${object}.d"
    COMMENT "Compiling resources ${name}.rc"
    VERBATIM)
  target_sources(${target} PRIVATE "${object}")
endfunction()

# Makes <target>.dll, a COM server that exports the four entry points and nothing else.
function(vellumar_add_server target)
  add_library(${target} MODULE "${PROJECT_SOURCE_DIR}/src/com/exports.def"
                               "${PROJECT_SOURCE_DIR}/src/runtime_memory.cpp")
  set_target_properties(${target} PROPERTIES PREFIX "" DEFINE_SYMBOL ""
                                             LIBRARY_OUTPUT_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  target_link_libraries(${target} PRIVATE vellumar_base)
  # Lets the plain names of exports.def find the decorated 32-bit functions.
  target_link_options(${target} PRIVATE LINKER:--enable-stdcall-fixup)
  # See runtime_memory.cpp.
  target_link_options(${target} PRIVATE LINKER:--wrap=malloc,--wrap=calloc,--wrap=realloc,--wrap=free)
endfunction()
