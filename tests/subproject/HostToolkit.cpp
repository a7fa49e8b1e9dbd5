// The host's own `toolkit` library, named like the one DrawGridSE had.
int HostToolkitVersion() { return 1; }
