# The layer rule, checked by compiling: each probe is one include seen from
# one layer. Probes that reach up a layer must fail to compile, on exactly
# that header; the controls (the highest header each layer may include) must
# compile, so a failure is the include's and not the probe's. The probes are
# built outside the normal build, all in one ninja run, by the one test
# LayerBoundary (CheckLayerProbes.cmake), which names every probe whose
# outcome is wrong.

set(VORLANI_PROBE_DIR ${CMAKE_BINARY_DIR}/layer-probes)
# The probes' list, read by the test: one "name|expect|header" entry each.
set(VORLANI_PROBE_LIST ${VORLANI_PROBE_DIR}/probes.cmake)
file(WRITE ${VORLANI_PROBE_LIST}.in "")

function(vorlani_layer_probe name layer header expect)
  set(src ${VORLANI_PROBE_DIR}/${name}.cpp)
  file(WRITE ${src}.in "#include \"${header}\"\nint layerProbe_${name}() { return 0; }\n")
  configure_file(${src}.in ${src} COPYONLY)
  add_library(layer_probe_${name} OBJECT EXCLUDE_FROM_ALL ${src})
  # Nothing to moc in one include; a probe is only its one compile.
  set_target_properties(layer_probe_${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(layer_probe_${name} PRIVATE ${layer})
  file(APPEND ${VORLANI_PROBE_LIST}.in "list(APPEND PROBES \"${name}|${expect}|${header}\")\n")
endfunction()

# Reaching up: each must fail.
vorlani_layer_probe(PlatformSeesNoQN vorlani_platform "QN/Util/QNLog.h" FAIL)
vorlani_layer_probe(QNSeesNoEngine vorlani_qn "Code/Core.h" FAIL)
vorlani_layer_probe(RigsSeeNoQN vorlani_rigs "QN/Util/QNLog.h" FAIL)
vorlani_layer_probe(EngineSeesNoComponents vorlani_engine "Components/MenuWindow.h" FAIL)
vorlani_layer_probe(EngineSeesNoScreens vorlani_engine "views/MainView.h" FAIL)
vorlani_layer_probe(EngineSeesNoTestSupport vorlani_engine "support/RecordingExtension.h" FAIL)
vorlani_layer_probe(ComponentsSeeNoScreens vorlani_components "views/MainView.h" FAIL)
vorlani_layer_probe(ScreensSeeNoApp vorlani_views "Vorlani.h" FAIL)
vorlani_layer_probe(AppSeesNoTestSupport vorlani_app "support/InputInjector.h" FAIL)

# Controls: each must compile.
vorlani_layer_probe(QNSeesPlatform vorlani_qn "platform/Runtime.h" PASS)
vorlani_layer_probe(RigsSeePlatform vorlani_rigs "platform/ik/IKService.h" PASS)
vorlani_layer_probe(EngineSeesQNAndRigs vorlani_engine "rigs/PuppetClip.h" PASS)
vorlani_layer_probe(ComponentsSeeEngine vorlani_components "Code/Scena.h" PASS)
vorlani_layer_probe(ScreensSeeComponents vorlani_views "Components/EditorScreen.h" PASS)
vorlani_layer_probe(AppSeesScreens vorlani_app "views/MainView.h" PASS)

configure_file(${VORLANI_PROBE_LIST}.in ${VORLANI_PROBE_LIST} COPYONLY)
add_test(NAME LayerBoundary
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPROBE_LIST=${VORLANI_PROBE_LIST}
    -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayerProbes.cmake)
