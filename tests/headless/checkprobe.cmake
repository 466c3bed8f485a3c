# Fails when the probe links Qt Gui or Qt Widgets, or cannot run a command
# without a display.
execute_process(COMMAND ldd ${PROBE} OUTPUT_VARIABLE linked RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd failed on ${PROBE}")
endif()
foreach(library Qt6Gui Qt6Widgets)
  if(linked MATCHES "lib${library}")
    message(FATAL_ERROR "the core links ${library}:\n${linked}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${PROBE}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "设置传呼号成功！")
  message(FATAL_ERROR "the probe did not write a pager (status ${status}):\n${out}\n${err}")
endif()
message(STATUS "${out}")
