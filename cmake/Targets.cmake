# The few shapes that every target of the project takes.

set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

add_library(common STATIC cmake/Precompiled.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(common PUBLIC PkgConfig::Common)
# These set feature macros, which must be the same inside and outside the precompiled header.
target_compile_options(common PUBLIC ${Graphics_CFLAGS_OTHER})
target_precompile_headers(common PRIVATE <cmake/Precompiled.h>)

# The sources below some folders, apart from programs' main files and what an earlier target has taken.
function(valtorre_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    get_property(taken GLOBAL PROPERTY VALTORRE_TAKEN_SOURCES)
    list(REMOVE_ITEM sources ${taken} "")
    set_property(GLOBAL APPEND PROPERTY VALTORRE_TAKEN_SOURCES ${sources})
    set(${result} ${sources} ${empty_source} PARENT_SCOPE)
endfunction()

# valtorre_library(<name> <folder> <dependency>...)
function(valtorre_library name folder)
    valtorre_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# valtorre_group(<name> <library>...): libraries that may call each other in any direction.
function(valtorre_group name)
    add_library(${name} INTERFACE)
    list(TRANSFORM ARGN REPLACE "(.+)" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE archives)
    target_link_libraries(${name} INTERFACE -Wl,--start-group ${archives} -Wl,--end-group ${ARGN})
endfunction()

# valtorre_program(<name> SOURCES <file>... LINK <library>... [CONTENT] [PRECOMPILED <target>])
function(valtorre_program name)
    cmake_parse_arguments(arg CONTENT PRECOMPILED "SOURCES;LINK" ${ARGN})
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED common)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
    if(arg_CONTENT)
        add_dependencies(${name} content)
    endif()
endfunction()
