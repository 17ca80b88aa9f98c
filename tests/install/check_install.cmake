# Installs the build in BUILD_DIR below a fresh prefix in WORK_DIR and checks that a Linux desktop
# finds the program there: the binary, its menu entry, valid for desktop-file-validate, and its 48 by 48
# icon.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(prefix "${WORK_DIR}/usr")
# The install writes its list of files to the build folder; the one there before, if any, is
# put back, so the test leaves the build folder as it found it.
set(manifest "${BUILD_DIR}/install_manifest.txt")
set(formerManifest "${WORK_DIR}/former_install_manifest.txt")
if(EXISTS "${manifest}")
  file(RENAME "${manifest}" "${formerManifest}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE "${manifest}")
if(EXISTS "${formerManifest}")
  file(RENAME "${formerManifest}" "${manifest}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(binary "${prefix}/bin/orvella")
set(entry "${prefix}/share/applications/orvella.desktop")
set(icon "${prefix}/share/icons/hicolor/48x48/apps/orvella.png")
foreach(path IN ITEMS "${binary}" "${entry}" "${icon}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(STRINGS "${entry}" lines)
foreach(expected IN ITEMS "Name=Tavrin Orvella" "Exec=orvella" "Icon=orvella" "Type=Application"
                          "Categories=Utility;")
  if(NOT expected IN_LIST lines)
    message(FATAL_ERROR "${entry} lacks the line \"${expected}\"")
  endif()
endforeach()
find_program(validate desktop-file-validate)
if(NOT validate)
  message(FATAL_ERROR "desktop-file-validate is missing: run scripts/setup")
endif()
execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "(error|warning):")
  message(FATAL_ERROR "desktop-file-validate rejects ${entry}:\n${output}")
endif()

# A PNG starts with its signature, then the IHDR chunk holding width and height.
file(READ "${icon}" header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452")
  message(FATAL_ERROR "${icon} is not a PNG file")
endif()
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000003000000030")
  message(FATAL_ERROR "${icon} is not 48 by 48 pixels (IHDR size ${size})")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
