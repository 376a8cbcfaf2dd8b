#pragma once

// Keeps the compiled-in resources (the application icon) in the program; call it once at start.
void QuorvaneInitResources();
