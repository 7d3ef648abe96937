/* A stand-in for Android's liblog: each line appended to $FAKE_LIBLOG_FILE as priority, tag and
   text, tab-separated. */
#include <stdio.h>
#include <stdlib.h>

__attribute__((visibility("default"))) int __android_log_write(int priority, const char* tag, const char* text) {
    const char* name = getenv("FAKE_LIBLOG_FILE");
    FILE* out = name ? fopen(name, "a") : NULL;
    if (!out) return -1;
    fprintf(out, "%d\t%s\t%s\n", priority, tag, text);
    fclose(out);
    return 1;
}
