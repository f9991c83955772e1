// Linked with one library alone (whole), to prove it needs nothing above it.
int main() { return 0; }
