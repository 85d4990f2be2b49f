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
# Beside the program goes its companion <Name>-render, the same scene drawn into a picture from the
# command line (src/render_main.cpp): the program itself takes no options.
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

    set(companion ${NAME}-render)
    add_executable(${companion} ${PROJECT_SOURCE_DIR}/src/render_main.cpp)
    target_compile_definitions(${companion} PRIVATE DEMO_APP_CLASS=${scene} DEMO_APP_HEADER="${scene}.h"
        DEMO_PROGRAM="${NAME}" DEMO_VERSION="${PROJECT_VERSION}")
    target_link_libraries(${companion} PRIVATE ${scene})
    demo_warnings(${companion})
    set_target_properties(${companion} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DEMO_RUN_DIR}/${NAME})
    add_dependencies(${companion} ${NAME})
endfunction()
