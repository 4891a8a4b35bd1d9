find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.0.18 SDL2_image>=2.6 SDL2_ttf>=2.20)
# Decodes the sounds: the tunes as they play, the rest once, in the background.
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile)
find_package(box2d 2.4 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

find_file(QUIVERHOLD_FONT Dosis-ExtraBold.otf REQUIRED
          PATH_SUFFIXES share/fonts/opentype/dosis share/fonts/dosis share/fonts/OTF share/fonts)

# Neither is needed, but both make a rebuild much quicker.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
