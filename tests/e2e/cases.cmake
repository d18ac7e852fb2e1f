# End-to-end groups: each runs in its own Wine prefix and virtual screen (see cmake/windows.cmake).
tarnwell_e2e(NAME startup FILTER "Startup.*")
tarnwell_e2e(NAME small_screen FILTER "SmallScreen.*" SCREEN 1024x600)
tarnwell_e2e(NAME smart_paste FILTER "SmartPaste.*")
tarnwell_e2e(NAME smart_paste_looks FILTER "SmartPasteLooks.*")
tarnwell_e2e(NAME accessible FILTER "Accessible.*")
# Needs the frame painter, the rail and the command dispatcher:
# tarnwell_e2e(NAME accessible_frame FILTER "AccessibleFrame.*")
tarnwell_e2e(NAME smart_paste_small_screen FILTER "SmartPasteSmallScreen.*" SCREEN 640x400)
tarnwell_e2e(NAME frame FILTER "Frame.*:-Frame.Screenshots*")
tarnwell_e2e(NAME screenshots FILTER "Frame.Screenshots*")
