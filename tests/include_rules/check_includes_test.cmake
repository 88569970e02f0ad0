# The include check on a small tree: it reports every bad include in it, and only those, and
# passes the same tree without them.
#
#   cmake -DCHECK=<scripts/check_includes.cmake> -DWORK=<scratch dir> -P <this>
cmake_minimum_required(VERSION 3.25)

set(wraps "core= store=sqlite physics=bullet audio=sdl,sdl_mixer render=sdl,gles,imgui ui=imgui")

# Platform headers the cases include: one brings in GL through another, two include each other.
set(platform
  "src/platform/render/gl.h"              "#include <GLES3/gl3.h>"
  "src/platform/render/shader_program.h"  "#include \"platform/render/gl.h\""
  "src/platform/ui/widget.h"              "#include <glm/glm.hpp>"
  "src/platform/ui/button.h"              "#include \"platform/ui/widget.h\""
  "src/platform/core/cycle_a.h"           "#include \"platform/core/cycle_b.h\""
  "src/platform/core/cycle_b.h"           "#include \"platform/core/cycle_a.h\"")

# A file, the include it has, and whether the check must report it.
set(cases
  "src/gameplay/hud.h"                    "#include <imgui.h>"                           bad
  "src/shooting/ball.cpp"                 "#include <btBulletDynamicsCommon.h>"          bad
  "src/shooting/pose.cpp"                 "#include <LinearMath/btTransform.h>"          bad
  "app/loop.cpp"                          "#include <SDL2/SDL.h>"                        bad
  "app/events.cpp"                        "#include <SDL_events.h>"                      bad
  "bench/autoplay_bench.cpp"              "  #  include \"sqlite3.h\""                   bad
  "bench/window_bench.h"                  "#include <backends/imgui_impl_opengl3.h>"     bad
  "bench/store_bench.cpp"                 "#include <btBulletDynamicsCommon.h>"          bad
  "tests/gameplay/draw_test.cpp"          "#include <GLES3/gl3.h>"                       bad
  "src/scenes/context.cpp"                "#include <EGL/egl.h>"                         bad
  "tests/store/window_test.cpp"           "#include <SDL.h>"                             bad
  "tests/ui/mixer_test.cpp"               "#include <SDL_mixer.h>"                       bad
  "tests/global/scene_file_test.cpp"      "#include <nlohmann/json.hpp>"                 bad
  "src/scenes/court.cpp"                  "#include \"platform/render/shader_program.h\"" bad
  "src/platform/render/window.cpp"        "#include <SDL2/SDL.h>"                        ok
  "tests/store/raw_sql.h"                 "#include <sqlite3.h>"                         ok
  "tests/render/window_test.cpp"          "#include <imgui.h>"                           ok
  "tests/render/shadow_test.cpp"          "#include \"platform/render/shader_program.h\"" ok
  "tests/audio/mixer_test.cpp"            "#include <SDL_mixer.h>"                       ok
  "bench/physics_bench.cpp"               "#include <btBulletDynamicsCommon.h>"          ok
  "src/gameplay/menu.cpp"                 "#include \"platform/ui/button.h\""            ok
  "src/global/cycle.cpp"                  "#include \"platform/core/cycle_a.h\""         ok
  "src/gameplay/aim.cpp"                  "#include <glm/glm.hpp>"                       ok
  "app/options.cpp"                       "#include <CLI/CLI.hpp>"                       ok
  "src/gameplay/notes.txt"                "#include <imgui.h>"                           ok)

function(write_tree root with_bad)
  file(REMOVE_RECURSE "${root}")
  set(entries ${platform})
  while(entries)
    list(POP_FRONT entries path line)
    file(WRITE "${root}/${path}" "#pragma once\n${line}\n")
  endwhile()
  set(entries ${cases})
  while(entries)
    list(POP_FRONT entries path line expect)
    if(expect STREQUAL "ok" OR with_bad)
      file(WRITE "${root}/${path}" "// case\n\n${line}\nint unused;\n")
    endif()
  endwhile()
endfunction()

function(run_check root wraps out_code out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} "-DWRAPS=${wraps}" -P ${CHECK}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_code} ${code} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures)

write_tree("${WORK}/dirty" TRUE)
run_check("${WORK}/dirty" "${wraps}" code text)
if(code EQUAL 0)
  list(APPEND failures "the tree with bad includes passed")
endif()
set(bad 0)
set(entries ${cases})
while(entries)
  list(POP_FRONT entries path line expect)
  string(REGEX MATCHALL "(^|\n)${path}: includes [^\n]*" reported "${text}")
  list(LENGTH reported times)
  if(expect STREQUAL "bad")
    math(EXPR bad "${bad} + 1")
    if(NOT times EQUAL 1)
      list(APPEND failures "${path} (${line}) reported ${times} times, not once")
    endif()
  elseif(times GREATER 0)
    list(APPEND failures "${path} (${line}) reported, though it is allowed")
  endif()
endwhile()
if(NOT text MATCHES "src/scenes/court.cpp: includes platform/render/shader_program.h, which brings in <GLES3/gl3.h>: only src/platform may include GL/GLES/EGL")
  list(APPEND failures "an include through a platform header does not name what it brings in")
endif()
if(NOT text MATCHES "tests/store/window_test.cpp: includes SDL.h: platform_store does not wrap SDL")
  list(APPEND failures "a platform suite's bad include does not name the library")
endif()
if(NOT text MATCHES "include check: ${bad} third-party include")
  list(APPEND failures "the summary does not count ${bad} bad includes")
endif()

write_tree("${WORK}/clean" FALSE)
run_check("${WORK}/clean" "${wraps}" code clean_text)
if(NOT code EQUAL 0)
  list(APPEND failures "the tree without bad includes failed:\n${clean_text}")
endif()

run_check("${WORK}/clean" "render=vulkan" code unknown_text)
if(code EQUAL 0 OR NOT unknown_text MATCHES "wraps \"vulkan\", whose headers")
  list(APPEND failures "a wrapped library without header patterns was not refused")
endif()

if(failures)
  list(JOIN failures "\n  " listed)
  message(FATAL_ERROR "include check test:\n  ${listed}\n\nthe check said:\n${text}")
endif()
message(STATUS "include check: ${bad} bad includes reported, allowed ones passed")
