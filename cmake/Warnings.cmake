# Warnings apply to the project's own targets only; the engine's headers are system headers.
function(demo_warnings TARGET)
    target_compile_options(${TARGET} PRIVATE -Wall -Wextra)
endfunction()
