# add_level(NAME FOLDER [USES level...] [LINKS library...] [APART subfolder...])
#
# Makes one level of the code a library. It can include its own headers and those of the levels it USES, and nothing
# else: its include path is a folder that holds only a link to FOLDER, so the compiler refuses a wrong include.
# FOLDER is relative to the calling list, and is how includes spell it. The sources in an APART subfolder are left out,
# to be built on their own.
function(add_level name folder)
    cmake_parse_arguments(PARSE_ARGV 2 level "" "" "USES;LINKS;APART")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(apart IN LISTS level_APART)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${apart}/")
    endforeach()

    set(view ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH above)
    file(MAKE_DIRECTORY ${view}/${above})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${level_USES} PRIVATE ${level_LINKS})
endfunction()

# add_levels(RESULT PATTERN USES level...)
#
# Makes a level of each folder that matches PATTERN, so that none can include another, and lists them in RESULT.
function(add_levels result pattern)
    file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${pattern}/*.cpp)
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        string(REPLACE "/" "_" name ${folder})
        add_level(${name} ${folder} ${ARGN})
        list(APPEND ${result} ${name})
    endforeach()
    set(${result} ${${result}} PARENT_SCOPE)
endfunction()
