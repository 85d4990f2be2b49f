# Run at build time: copies the default configuration files into a run folder, keeping any that exist.
foreach(file plugins.cfg ogre.cfg resources.cfg)
    if(NOT EXISTS ${TO}/${file})
        file(COPY ${FROM}/${file} DESTINATION ${TO})
    endif()
endforeach()
if(NOT EXISTS ${TO}/material.txt)
    file(COPY ${MATERIAL} DESTINATION ${TO})
endif()
