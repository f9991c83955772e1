// The game binary: window, game loop and command line.
#include <cstdio>

int main(int, char**) {
    std::puts("Kelvorn: there is nothing to show yet.");
    return 0;
}
