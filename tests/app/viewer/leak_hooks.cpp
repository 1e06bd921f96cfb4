// Fontconfig keeps its caches until the process ends; the leak checker of
// the debug build is told so. Nothing of ours is hidden by this.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
