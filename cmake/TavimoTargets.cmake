# Shared settings of the project's own targets.

# Warnings are errors in our own code.
function(tavimo_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Werror)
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
