# The warnings every unit of ours is built with. Only flags that GCC 12, clang 14 and em++ (clang 14)
# all take, so the native, sanitizer, fuzz and web builds hold the same habits.
option(SPELLCRYPT_WARNINGS_AS_ERRORS "Treat warnings as errors" ON)
set(SPELLCRYPT_WARNINGS
  -Wall -Wextra
  -Wshadow -Wconversion -Wsign-conversion -Wdouble-promotion
  -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual -Wold-style-cast -Wextra-semi
  -Wformat=2 -Wimplicit-fallthrough)
if(SPELLCRYPT_WARNINGS_AS_ERRORS)
  list(APPEND SPELLCRYPT_WARNINGS -Werror)
endif()
add_compile_options(${SPELLCRYPT_WARNINGS})
