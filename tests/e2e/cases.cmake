# End-to-end groups: each runs in its own Wine prefix and virtual screen (see cmake/windows.cmake).
tarnwell_e2e(NAME startup FILTER "Startup.*")
tarnwell_e2e(NAME small_screen FILTER "SmallScreen.*" SCREEN 1024x600)
tarnwell_e2e(NAME accessible FILTER "Accessible.*")
# Needs the frame painter, the rail and the command dispatcher:
# tarnwell_e2e(NAME accessible_frame FILTER "AccessibleFrame.*")
tarnwell_e2e(NAME clip_consent FILTER "ClipConsent.*")
tarnwell_e2e(NAME clip_use FILTER "ClipUse.*")
tarnwell_e2e(NAME clip_rows FILTER "ClipRows.*")
tarnwell_e2e(NAME clip_paste_back FILTER "ClipPasteBack.*")
tarnwell_e2e(NAME clip_paste_guards FILTER "ClipPasteGuards.*")
tarnwell_e2e(NAME clip_show FILTER "ClipShow.*")
tarnwell_e2e(NAME hot_key_taken FILTER "HotKeyTaken.*")
