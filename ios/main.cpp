// Placeholder entry while the engine loop is being built.
int main() { return 0; }
