// Preloaded into the tests of the sanitizer run, after ASan's runtime.

// A library that is closed stays loaded until the process ends. The leak check runs at exit, after
// SDL has closed the GL driver, and what the driver still held would be reported against a module
// that is gone: it could be neither read nor told apart from a leak of the game.
int dlclose(void* handle) {
    (void)handle;
    return 0;
}

// The driver compiles its shaders to machine code and registers their unwind tables. When the
// unwinder first reads such a table it allocates while it holds its own lock, and ASan, which walks
// the stack of every allocation with that unwinder, then waits for that lock forever. Nothing
// unwinds through a shader, so its tables are not registered at all.
void __register_frame(void* table) { (void)table; }

void __deregister_frame(void* table) { (void)table; }
