# Programs find their resources at ../share/twofold-orbit from their own folder, in the build tree as when installed.
set(TWOFOLD_SHARE ${PROJECT_BINARY_DIR}/share/twofold-orbit)
file(MAKE_DIRECTORY ${TWOFOLD_SHARE})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${TWOFOLD_SHARE}/assets SYMBOLIC)

# Rendered music and sounds are the same for every preset, so all of them share one folder.
set(TWOFOLD_RENDERED ${PROJECT_SOURCE_DIR}/build/rendered)
file(MAKE_DIRECTORY ${TWOFOLD_RENDERED})
file(CREATE_LINK ${TWOFOLD_RENDERED} ${TWOFOLD_SHARE}/rendered SYMBOLIC)

# Each preset notes for itself that it has looked at the scores; see tools/compose.
string(MD5 build_tree ${PROJECT_BINARY_DIR})
set(TWOFOLD_RENDERED_STAMP ${TWOFOLD_RENDERED}/.checked-${build_tree})

# Playable copies of the levels under examples/.
set(TWOFOLD_EXAMPLES ${PROJECT_SOURCE_DIR}/build/examples)
