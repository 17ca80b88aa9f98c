# The operating system, decided here once: ORVELLA_LINUX is ON for Linux and OFF for Windows, the two
# systems the platform layer has sources for. src/ and tests/ take their per-system parts by it.
if(LINUX)
  set(ORVELLA_LINUX ON)
elseif(WIN32)
  set(ORVELLA_LINUX OFF)
else()
  message(FATAL_ERROR "Orvella builds for Linux or Windows, not for ${CMAKE_SYSTEM_NAME}")
endif()
