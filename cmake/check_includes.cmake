# Run by add_layer with: layer, files, visible (the folders of src/ that the layer may include).
cmake_minimum_required(VERSION 3.25)

foreach(file ${files})
  file(STRINGS ${file} includes REGEX "^#include ")
  foreach(include ${includes})
    if(include MATCHES "^#include \"([^/\"]+)" AND NOT CMAKE_MATCH_1 IN_LIST visible)
      message(SEND_ERROR "${file}: ${include}\nThe layer '${layer}' may include only: ${visible}")
    elseif(include MATCHES "<(SDL|box2d)" AND NOT layer STREQUAL "engine")
      message(SEND_ERROR "${file}: ${include}\nOnly the engine may use SDL or Box2D")
    endif()
  endforeach()
endforeach()
