# Shared settings of the project's own targets.

# Warnings are errors in our own code.
function(tavimo_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Werror)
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
