# How everything in the project is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE)
  add_compile_options(-O2)
endif()
add_compile_options(-Wall -Wextra -Werror)
# GCC 12 raises these falsely, inside its own library, for a literal joined to a temporary string.
add_compile_options(-Wno-array-bounds -Wno-restrict -Wno-stringop-overread)

# Errors record where they were raised; this makes those paths relative to the repository.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")

# Without _COM_NO_STANDARD_GUIDS_, comdef.h declares a Font of its own.
add_compile_definitions(UNICODE _UNICODE NOMINMAX _COM_NO_STANDARD_GUIDS_)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # SSE arithmetic rounds every double to 64 bits, as x64 does. Windows callers align the stack to four bytes only.
  add_compile_options(-msse2 -mfpmath=sse -mincoming-stack-boundary=2)
endif()

add_link_options(-static LINKER:--gc-sections,--dynamicbase,--nxcompat,--no-insert-timestamp)

if(VELLUMAR_CHECKED)
  # Callers may pass any number for an enumeration, so that check stays off.
  add_compile_options(-fsanitize=undefined -fno-sanitize=enum -fsanitize-undefined-trap-on-error
                      -fstack-protector-strong)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fstack-protector-strong)
  # This build also proves that every source includes what it needs.
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()
