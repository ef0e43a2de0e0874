#pragma once
// The application-wide switch for hints (tool tips): while off, no control shows its hint.
void SetApplicationShowHint(bool show);
bool ApplicationShowHint();
