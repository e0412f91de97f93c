# The layer rule, checked by compiling: each probe is one include seen from
# one layer. Probes that reach up a layer must fail to compile; the controls
# (the highest header each layer may include) must compile, so a failure is
# the include's and not the probe's. The probes are built by ctest itself,
# one at a time, outside the normal build.

set(VORLANI_PROBE_DIR ${CMAKE_BINARY_DIR}/layer-probes)

function(vorlani_layer_probe name layer header expect)
  set(src ${VORLANI_PROBE_DIR}/${name}.cpp)
  file(WRITE ${src}.in "#include \"${header}\"\nint layerProbe_${name}() { return 0; }\n")
  configure_file(${src}.in ${src} COPYONLY)
  add_library(layer_probe_${name} OBJECT EXCLUDE_FROM_ALL ${src})
  target_link_libraries(layer_probe_${name} PRIVATE ${layer})
  add_test(NAME LayerBoundary.${name}
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target layer_probe_${name})
  set_tests_properties(LayerBoundary.${name} PROPERTIES RUN_SERIAL TRUE)
  if(expect STREQUAL "FAIL")
    # Failing is not enough: it must be the header the layer cannot see.
    set_tests_properties(LayerBoundary.${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "${header}: No such file or directory")
  endif()
endfunction()

# Reaching up: each must fail.
vorlani_layer_probe(PlatformSeesNoQN vorlani_platform "QN/Util/QNLog.h" FAIL)
vorlani_layer_probe(QNSeesNoEngine vorlani_qn "Code/Core.h" FAIL)
vorlani_layer_probe(RigsSeeNoQN vorlani_rigs "QN/Util/QNLog.h" FAIL)
vorlani_layer_probe(EngineSeesNoScreens vorlani_engine "views/MainView.h" FAIL)
vorlani_layer_probe(EngineSeesNoTestSupport vorlani_engine "support/RecordingExtension.h" FAIL)
vorlani_layer_probe(ScreensSeeNoApp vorlani_views "Vorlani.h" FAIL)
vorlani_layer_probe(AppSeesNoTestSupport vorlani_app "support/InputInjector.h" FAIL)

# Controls: each must compile.
vorlani_layer_probe(QNSeesPlatform vorlani_qn "platform/Runtime.h" PASS)
vorlani_layer_probe(RigsSeePlatform vorlani_rigs "platform/ik/IKService.h" PASS)
vorlani_layer_probe(EngineSeesQNAndRigs vorlani_engine "rigs/PuppetClip.h" PASS)
vorlani_layer_probe(ScreensSeeEngine vorlani_views "Components/EditorScreen.h" PASS)
vorlani_layer_probe(AppSeesScreens vorlani_app "views/MainView.h" PASS)
