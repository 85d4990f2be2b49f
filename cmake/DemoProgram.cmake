# demo_run_folder(<target> <folder> <material file>) makes <folder> the run folder of the executable
# <target>: the executable is built into it, and it receives the default configuration files it lacks,
# with <material file> as its material.txt, and the media that it lists.
function(demo_run_folder TARGET FOLDER MATERIAL)
    set_target_properties(${TARGET} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FOLDER})
    # Checked at every build and written only when absent: the user's edits and the settings the dialog
    # saves survive a rebuild, and a deleted file comes back with its default.
    add_custom_target(${TARGET}RunFolder ALL
        COMMAND ${CMAKE_COMMAND} -DFROM=${DEMO_CONFIG_DIR} -DMATERIAL=${MATERIAL} -DTO=${FOLDER}
                -P ${PROJECT_SOURCE_DIR}/cmake/CopyIfAbsent.cmake
        VERBATIM)
    add_dependencies(${TARGET} ${TARGET}RunFolder media)
endfunction()

# add_demo_program(<Name>) adds the program <Name>: its scene class src/<Name>App.{h,cpp} as a library of
# its own (so that tests can drive the scene), the shared entry function, and its run folder
# <build>/run/<Name>/, which holds the program and receives the default configuration files it lacks.
function(add_demo_program NAME)
    set(scene ${NAME}App)
    add_library(${scene} STATIC ${PROJECT_SOURCE_DIR}/src/${scene}.cpp)
    target_link_libraries(${scene} PUBLIC demo_framework)
    demo_warnings(${scene})

    # Every program carries the quad factory, also one whose scene does not call it and from which the
    # linker would leave it out; the node factory comes from the library into the scene that calls it.
    add_executable(${NAME} ${PROJECT_SOURCE_DIR}/src/main.cpp ${PROJECT_SOURCE_DIR}/src/Utils/ManualObjectFactory.cpp)
    target_compile_definitions(${NAME} PRIVATE DEMO_APP_CLASS=${scene} DEMO_APP_HEADER="${scene}.h")
    target_link_libraries(${NAME} PRIVATE ${scene})
    demo_warnings(${NAME})
    demo_run_folder(${NAME} ${DEMO_RUN_DIR}/${NAME} ${PROJECT_SOURCE_DIR}/config/programs/${NAME}/material.txt)
endfunction()
