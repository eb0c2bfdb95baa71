cmake_minimum_required(VERSION 3.22)
# The layers of the game, checked on every build:
#  - the play core (src/game outside its draw folder, and the script
#    language) runs without a window, a sound device or the app;
#  - the drawing (src/game/draw) reads the core and never reaches the app;
#  - the audio synthesis (src/audio outside its device folder) is plain
#    arithmetic on samples;
#  - the pack unpacker (src/unpack, the zelkland-unpack worker) is a small
#    program of its own that reaches none of the game.
# Fails the build naming every file that reaches for something it must not.
#   cmake -DSOURCE_DIR=<repo> -P tools/check_layers.cmake

set(problems "")

# check(<layer name> <files> INCLUDES <forbidden include fragments> WORDS <forbidden words>
#       [GRAPHICS_VALUES_ONLY])
function(check layer)
  cmake_parse_arguments(ARG "GRAPHICS_VALUES_ONLY" "" "FILES;INCLUDES;WORDS" ${ARGN})
  set(found "")
  foreach(path ${ARG_FILES})
    file(STRINGS ${path} lines)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${path})
    foreach(line IN LISTS lines)
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)")
        set(header ${CMAKE_MATCH_1})
        # Plain value types are fine; everything else of SFML's graphics is drawing.
        if(ARG_GRAPHICS_VALUES_ONLY AND header MATCHES "^SFML/Graphics/"
           AND NOT header MATCHES "^SFML/Graphics/(Color|Rect)\\.hpp$")
          string(APPEND found "  ${name}: includes <${header}>\n")
        endif()
        foreach(bad ${ARG_INCLUDES})
          string(FIND "${line}" "${bad}" at)
          if(NOT at EQUAL -1)
            string(APPEND found "  ${name}: ${line}\n")
          endif()
        endforeach()
      elseif(NOT line MATCHES "^[ \t]*//")
        foreach(word ${ARG_WORDS})
          string(FIND "${line}" "${word}" at)
          if(NOT at EQUAL -1)
            string(APPEND found "  ${name}: uses ${word}\n")
          endif()
        endforeach()
      endif()
    endforeach()
  endforeach()
  if(found)
    set(problems "${problems}${layer}:\n${found}" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE core_files ${SOURCE_DIR}/src/game/*.h ${SOURCE_DIR}/src/game/*.cpp
  ${SOURCE_DIR}/src/script/*.h ${SOURCE_DIR}/src/script/*.cpp)
list(FILTER core_files EXCLUDE REGEX "/src/game/draw/")
check("The play core must not draw, open windows, read keys, play sound or reach the app"
  FILES ${core_files} GRAPHICS_VALUES_ONLY
  INCLUDES "SFML/Window" "SFML/Audio" "SFML/Network" "SFML/Graphics.hpp" "\"app/" "\"game/draw/"
           "\"audio/" "\"achievements/achievements.h\"" "\"platform/"
  WORDS "sf::Keyboard" "sf::Joystick" "sf::Mouse" "std::rand" "std::srand")

file(GLOB draw_files ${SOURCE_DIR}/src/game/draw/*.h ${SOURCE_DIR}/src/game/draw/*.cpp)
check("The drawing reads the play core and must not reach the app or the sound"
  FILES ${draw_files}
  INCLUDES "SFML/Window/Keyboard" "SFML/Audio" "SFML/Network" "\"app/" "\"audio/"
  WORDS "std::rand" "std::srand")

file(GLOB synth_files ${SOURCE_DIR}/src/audio/*.h ${SOURCE_DIR}/src/audio/*.cpp)
check("The audio synthesis must not reach SFML, the game or the app"
  FILES ${synth_files}
  INCLUDES "SFML/" "\"app/" "\"game/" "\"audio/device/"
  WORDS "std::rand" "std::srand")

file(GLOB unpack_files ${SOURCE_DIR}/src/unpack/*.h ${SOURCE_DIR}/src/unpack/*.cpp)
check("The pack unpacker is a program of its own and must not reach the game"
  FILES ${unpack_files}
  INCLUDES "SFML/" "\"app/" "\"game/" "\"mods/" "\"platform/" "\"audio/" "\"script/" "\"net/" "\"maker/")

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
