# Runs the build's run-folder step on a scratch folder, as the build runs it for each program:
#   cmake -DSTEP=<CopyIfAbsent.cmake> -DFROM=<defaults> -DMATERIAL=<material.txt> -DSCRATCH=<dir> -P <this>
# The first run fills an empty folder; edits survive the next; a deleted file comes back with its default.
set(FILES plugins.cfg ogre.cfg resources.cfg material.txt)

function(run_step)
    execute_process(COMMAND ${CMAKE_COMMAND} -DFROM=${FROM} -DMATERIAL=${MATERIAL} -DTO=${SCRATCH} -P ${STEP}
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the run-folder step failed: ${result}")
    endif()
endfunction()

function(expect_content file expected why)
    file(READ ${SCRATCH}/${file} actual)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${why}: ${file} holds \"${actual}\", not \"${expected}\"")
    endif()
endfunction()

function(default_of file out)
    if(file STREQUAL material.txt)
        file(READ ${MATERIAL} content)
    else()
        file(READ ${FROM}/${file} content)
    endif()
    set(${out} "${content}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
run_step()
foreach(file ${FILES})
    default_of(${file} default)
    expect_content(${file} "${default}" "an empty run folder does not get the default")
endforeach()

foreach(file ${FILES})
    file(WRITE ${SCRATCH}/${file} "edited ${file}\n")
endforeach()
run_step()
foreach(file ${FILES})
    expect_content(${file} "edited ${file}\n" "a rebuild overwrites the user's edit")
endforeach()

foreach(file ${FILES})
    file(REMOVE ${SCRATCH}/${file})
    run_step()
    default_of(${file} default)
    expect_content(${file} "${default}" "a deleted file does not come back with its default")
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
