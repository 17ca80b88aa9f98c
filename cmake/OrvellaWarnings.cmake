# orvella_warnings: the compiler warnings for our own code. Each of our targets links it (PRIVATE);
# Qt, Google Benchmark and X11 come in as system headers, so their code is not warned about.
add_library(orvella_warnings INTERFACE)
if(MSVC)
  target_compile_options(orvella_warnings INTERFACE /W4)
else()
  target_compile_options(orvella_warnings INTERFACE -Wall -Wextra -Wpedantic)
endif()
