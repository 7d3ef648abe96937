/* The least a program can cost to start: the reference of the start-up figure. */
#include <stdio.h>

int main(void) {
    puts("hello, world");
    return 0;
}
