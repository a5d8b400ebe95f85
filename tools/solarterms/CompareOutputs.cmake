# Runs the generator into a scratch folder and compares its three outputs with the committed files.
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${GENERATOR} --deltat ${SOURCE}/tools/solarterms/delta-t-annual.tsv --out ${OUT}/SolarTermData.inc
          --lunar-out ${OUT}/LunarYearData.inc --months-out ${OUT}/lunar-months.tsv
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed")
endif()
foreach(pair "SolarTermData.inc:src/core/calendar/SolarTermData.inc"
             "LunarYearData.inc:src/core/calendar/LunarYearData.inc"
             "lunar-months.tsv:tools/solarterms/lunar-months.tsv")
  string(REPLACE ":" ";" parts ${pair})
  list(GET parts 0 made)
  list(GET parts 1 committed)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${made} ${SOURCE}/${committed}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${committed} differs from what the generator writes (${OUT}/${made})")
  endif()
endforeach()
