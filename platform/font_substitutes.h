#pragma once
// The faces of the old system are drawn with the metric-compatible fonts of this one. Arial,
// Courier New and Times New Roman are mapped by fontconfig to Liberation Sans, Mono and Serif;
// MS Sans Serif, the dialogs' face, has no such mapping and would fall back to the much wider
// default face, so it is mapped here to Liberation Sans, which keeps its widths closest.
// Call once, after the application object exists and before any window is made.
void InstallFontSubstitutes();
