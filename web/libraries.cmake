# The third-party libraries of the web build: the desktop's, built for WebAssembly by
# scripts/web_deps into the folder RIMSHOT_WEB_DEPS, under the target names the desktop's
# packages give, so the rest of the build is the same for both.
if(NOT RIMSHOT_WEB_DEPS OR NOT EXISTS "${RIMSHOT_WEB_DEPS}/.complete")
  message(FATAL_ERROR "RIMSHOT_WEB_DEPS must name the folder scripts/web_deps printed")
endif()
set(web_lib "${RIMSHOT_WEB_DEPS}/lib")
set(web_include "${RIMSHOT_WEB_DEPS}/include")

# One imported static library: NAME, its archives in link order, its include folders.
function(web_library name)
  cmake_parse_arguments(ARG "" "" "ARCHIVES;INCLUDES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARG_ARCHIVES PREPEND "${web_lib}/lib")
  list(TRANSFORM ARG_ARCHIVES APPEND ".a")
  target_link_libraries(${name} INTERFACE ${ARG_ARCHIVES} ${ARG_OPTIONS})
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDES})
endfunction()

# SDL's audio reaches two of Emscripten's JavaScript helpers from its inline script, which the
# linker cannot see; their names (with a $ no shell should read) are in a file.
web_library(rimshot_web_sdl ARCHIVES SDL2 INCLUDES "${web_include}/SDL2" "${web_include}"
            OPTIONS "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/sdl_js_helpers.json")
web_library(rimshot_web_sdl_mixer ARCHIVES SDL2_mixer INCLUDES "${web_include}/SDL2")
target_link_libraries(rimshot_web_sdl_mixer INTERFACE rimshot_web_sdl)
web_library(rimshot_web_gles OPTIONS "-sUSE_WEBGL2=1" "-sMIN_WEBGL_VERSION=2" "-sMAX_WEBGL_VERSION=2")
web_library(rimshot_web_bullet ARCHIVES BulletSoftBody BulletDynamics BulletCollision LinearMath
            INCLUDES "${web_include}/bullet")
web_library(rimshot_web_sqlite ARCHIVES sqlite3 INCLUDES "${web_include}")
web_library(rimshot_web_imgui ARCHIVES imgui stb INCLUDES "${web_include}/imgui")
# Header-only: the desktop's own headers, copied beside the rest.
web_library(rimshot_web_json INCLUDES "${web_include}")
web_library(rimshot_web_glm INCLUDES "${web_include}")
web_library(rimshot_web_cli11 INCLUDES "${web_include}")
add_library(glm::glm ALIAS rimshot_web_glm)
add_library(CLI11::CLI11 ALIAS rimshot_web_cli11)
# The page has no threads: a build with none links nothing for them.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

set(RIMSHOT_THIRD_PARTY_sdl rimshot_web_sdl)
set(RIMSHOT_THIRD_PARTY_sdl_mixer rimshot_web_sdl_mixer)
set(RIMSHOT_THIRD_PARTY_gles rimshot_web_gles)
set(RIMSHOT_THIRD_PARTY_bullet rimshot_web_bullet)
set(RIMSHOT_THIRD_PARTY_sqlite rimshot_web_sqlite)
set(RIMSHOT_THIRD_PARTY_imgui rimshot_web_imgui)
set(RIMSHOT_THIRD_PARTY_json rimshot_web_json)

# Emscripten's libc++ keeps coroutines under std::experimental, which its clang warns of at
# every coroutine; and its C++ exceptions are caught only when asked for, at compile and link.
add_compile_options(-Wno-deprecated-experimental-coroutine -fexceptions)
add_link_options(-fexceptions)
