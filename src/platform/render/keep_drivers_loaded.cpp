#if __has_feature(address_sanitizer)

/// The leak check runs after the graphics driver has been closed, and could then neither see the driver's own tables
/// nor match its name in tests/leaks.supp. So under the sanitizer no library is ever unloaded.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}

#endif
