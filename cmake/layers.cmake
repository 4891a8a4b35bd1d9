# add_layer(<name> FOLDERS <folders of src/> [ABOVE <layer>])
#
# One layer of the program. Building it fails if it includes anything from a layer that is not at or below it.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "ABOVE" "FOLDERS")
  set(files)
  foreach(folder ${layer_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.h src/${folder}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

  set(visible ${layer_FOLDERS} ${${layer_ABOVE}_visible})
  set(${name}_visible ${visible} PARENT_SCOPE)
  add_custom_command(
    OUTPUT ${name}.checked
    COMMAND ${CMAKE_COMMAND} "-Dfiles=${files}" "-Dvisible=${visible}" -Dlayer=${name}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${name}.checked
    DEPENDS ${files}
    COMMENT "Checking the includes of ${name}"
    VERBATIM)

  add_library(${name} OBJECT ${files} ${name}.checked)
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC src)
  target_link_libraries(${name} PUBLIC ${layer_ABOVE})
endfunction()
