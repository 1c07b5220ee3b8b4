# The control panel under faults: a long run (no leak per paint, tick or
# click), hostile data in the store (panel and tray), and a build with a
# broken skin.
add_library(panel_fault_support STATIC PanelFaultSupport.cpp)
target_include_directories(panel_fault_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(panel_fault_support PUBLIC faults_process_counts vocaro_test_support psapi
                      gdi32 user32)

# The short form; scripts/faults-long runs the same program for ten minutes.
vocaro_test(faults_panel_long_run_test SOURCES PanelLongRunTest.cpp
            LIBS panel_fault_support panel_test_support TIMEOUT 300)
add_dependencies(faults_panel_long_run_test VocaroCPL VocaroDriver VocaroDevice)

# Hostile data in every value of the store, read by the control panel and the
# tray. VOCARO_FAULTS_EACH_BAND=1 (scripts/faults-long) gives each band value
# each kind alone.
vocaro_test(faults_panel_hostile_store_test
  SOURCES PanelHostileStoreTest.cpp PanelHostileStore.cpp
  LIBS panel_fault_support panel_test_support tray_test_support
  TIMEOUT 900)
add_dependencies(faults_panel_hostile_store_test VocaroCPL VocaroTray VocaroDriver VocaroDevice)

# VocaroCPL_brokenskin: the control panel program (its entry point and
# resource script, linked with vocaro_panel) with a skin in which one image is
# corrupt and one missing (tests/faults/brokenskin/skin/SkinImages.rc shadows
# skin/SkinImages.rc on the resource include path). Test-only: not shipped,
# not audited.
add_executable(VocaroCPL_brokenskin WIN32 "${PROJECT_SOURCE_DIR}/panel/VocaroCPL.cpp"
               "${PROJECT_SOURCE_DIR}/resources/panel/VocaroCPL.rc")
vocaro_shipped_code(VocaroCPL_brokenskin)
target_include_directories(VocaroCPL_brokenskin BEFORE PRIVATE
  "$<$<COMPILE_LANGUAGE:RC>:${CMAKE_CURRENT_SOURCE_DIR}/brokenskin>")
target_include_directories(VocaroCPL_brokenskin PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_options(VocaroCPL_brokenskin PRIVATE -municode)
target_link_libraries(VocaroCPL_brokenskin PRIVATE vocaro_panel)

vocaro_test(faults_panel_broken_skin_test SOURCES PanelBrokenSkinTest.cpp
            LIBS panel_fault_support panel_test_support TIMEOUT 300)
add_dependencies(faults_panel_broken_skin_test VocaroCPL_brokenskin VocaroDriver VocaroDevice)

# GDI+ objects per paint and per click, counted in the test's own process:
# the panel's widgets with the real skin through the canvas's paint cycle.
vocaro_test(faults_panel_paint_objects_test
  SOURCES PanelPaintObjectsTest.cpp PanelPaintObjectsSkin.rc
  LIBS vocaro_skin panel_fault_support)
