# cmake -DRESGEN=... -DCOMMITTED=resources -DFRESH=scratch-folder -P compare-resources.cmake
# Fails, naming the file, when a committed icon or bitmap differs from what the generator
# writes now, when the generator writes a file that is not committed, or when an icon or
# bitmap is committed that the generator does not write.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${FRESH}")
file(MAKE_DIRECTORY "${FRESH}")
execute_process(COMMAND "${RESGEN}" "${FRESH}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "resgen failed (${status})")
endif()

file(GLOB written RELATIVE "${FRESH}" "${FRESH}/*")
file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/*.ico" "${COMMITTED}/*.bmp")
set(problems "")
foreach(name IN LISTS written)
  if(NOT EXISTS "${COMMITTED}/${name}")
    list(APPEND problems "${name}: written but not committed")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${FRESH}/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    list(APPEND problems "${name}: differs from what resgen writes now")
  endif()
endforeach()
foreach(name IN LISTS committed)
  if(NOT name IN_LIST written)
    list(APPEND problems "${name}: committed but not written by resgen")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "resources/ does not match the generator "
                      "(tools/resgen/make-resources.sh writes it again):\n  ${text}")
endif()
list(LENGTH written count)
message(STATUS "${count} files match")
