cmake_minimum_required(VERSION 3.22)
# The play core (src/game outside its draw folder, and the script language)
# runs without a window, a sound device or the app. This fails the build when
# one of its files reaches for something it must not use.
#   cmake -DSOURCE_DIR=<repo> -P tools/check_layers.cmake
file(GLOB_RECURSE core_files ${SOURCE_DIR}/src/game/*.h ${SOURCE_DIR}/src/game/*.cpp
  ${SOURCE_DIR}/src/script/*.h ${SOURCE_DIR}/src/script/*.cpp)
list(FILTER core_files EXCLUDE REGEX "/src/game/draw/")

# Plain value types are fine; everything else of SFML's graphics is drawing.
set(allowed_graphics "SFML/Graphics/Color.hpp" "SFML/Graphics/Rect.hpp")
set(forbidden_includes
  "SFML/Window" "SFML/Audio" "SFML/Network" "SFML/Graphics.hpp"
  "\"app/" "\"game/draw/" "\"audio/" "\"achievements/achievements.h\"" "\"platform/")
set(forbidden_words "sf::Keyboard" "sf::Joystick" "sf::Mouse" "std::rand" "std::srand")

set(problems "")
foreach(path ${core_files})
  file(STRINGS ${path} lines)
  file(RELATIVE_PATH name ${SOURCE_DIR} ${path})
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)")
      set(header ${CMAKE_MATCH_1})
      if(header MATCHES "^SFML/Graphics/" AND NOT header IN_LIST allowed_graphics)
        string(APPEND problems "  ${name}: includes <${header}>\n")
      endif()
      foreach(bad ${forbidden_includes})
        string(FIND "${line}" "${bad}" at)
        if(NOT at EQUAL -1)
          string(APPEND problems "  ${name}: ${line}\n")
        endif()
      endforeach()
    else()
      foreach(word ${forbidden_words})
        string(FIND "${line}" "${word}" at)
        if(NOT at EQUAL -1 AND NOT line MATCHES "^[ \t]*//")
          string(APPEND problems "  ${name}: uses ${word}\n")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "The play core must not draw, open windows, read keys, play sound or reach the app:\n${problems}")
endif()
