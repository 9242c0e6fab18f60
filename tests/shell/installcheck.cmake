# Installs the build into a scratch prefix and checks that the desktop finds
# the program and its icon there.
# cmake -DBUILD_DIR=... -DPREFIX=... -P installcheck.cmake

cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry ${PREFIX}/share/applications/vellacor.desktop)
foreach(path ${PREFIX}/bin/vellacor ${entry} ${PREFIX}/share/icons/hicolor/256x256/apps/vellacor.png)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(STRINGS ${entry} lines)
foreach(expected "Type=Application" "Exec=vellacor" "Icon=vellacor")
  if(NOT expected IN_LIST lines)
    message(FATAL_ERROR "${entry} lacks ${expected}")
  endif()
endforeach()
