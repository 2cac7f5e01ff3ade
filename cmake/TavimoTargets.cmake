# Shared settings of the project's own targets.

# Warnings in our own code are errors where asked for: CI and developers turn this on (the
# scripts map the environment variable TAVIMO_WARNINGS_AS_ERRORS to it). Off by default, so that a
# user's or a packager's build with another compiler or level is not stopped by a new warning.
option(TAVIMO_WARNINGS_AS_ERRORS "Make warnings in the project's own code errors" OFF)

# The warnings of our own code.
function(tavimo_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
    if(TAVIMO_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# tavimo_install_program(<target>)
# Installs a program into bin and adds it to the target tavimo_programs, which
# scripts/run-editor.sh builds: a build made only to run the editor then installs whole.
function(tavimo_install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    add_dependencies(tavimo_programs ${target})
endfunction()

# tavimo_library(<name> SOURCES <files...> LINKS <targets...>)
# The library of one source folder; LINKS states what it builds on, so that the build shows
# the layering. Headers are included by their folder: "model/document.h".
function(tavimo_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    tavimo_warnings(${name})
endfunction()

# tavimo_add_test(<name> SOURCES <files...> LIBS <targets...>)
# A QtTest executable run by CTest, headless.
function(tavimo_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    tavimo_warnings(${name})
    add_dependencies(${name} tavimo_pictures)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
