// Preloaded into 32-bit Wine when it runs under qemu; see scripts/wine.
//
// A 32-bit thread finds its own data through the segments fs (Wine) and gs (the C library), which are
// described in a table, the GDT, that the kernel keeps for each thread. qemu 7.2 keeps one for the whole
// process, so a thread that reloads a segment gets the newest thread's data and crashes. This moves both
// segments to the other table, the LDT, where every thread can have entries of its own.

#define _GNU_SOURCE

#include <asm/ldt.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

enum
{
    inGdt = 3, // the low bits of a selector
    inLdt = 7,
    writeLdt = 0x11,
    anyFreeEntry = -1
};

static unsigned gdtEntry;
static atomic_uint nextLdtEntry = LDT_ENTRIES - 1; // downwards, because Wine takes its own from the bottom
static __thread unsigned ldtEntry;

static struct user_desc threadSegment(unsigned entry)
{
    return (struct user_desc){entry,
                              (unsigned)__builtin_thread_pointer(),
                              .limit = 0xfffff,
                              .seg_32bit = 1,
                              .limit_in_pages = 1,
                              .useable = 1};
}

static void loadGs(unsigned entry, unsigned table)
{
    __asm__ volatile("mov %0, %%gs" : : "r"(entry << 3 | table) : "memory");
}

static void moveGsToLdt(void)
{
    ldtEntry = nextLdtEntry--;
    struct user_desc segment = threadSegment(ldtEntry);

    if (syscall(SYS_modify_ldt, writeLdt, &segment, sizeof segment) != 0)
        abort();

    loadGs(ldtEntry, inLdt);
}

__attribute__((constructor)) static void startProcess(void)
{
    unsetenv("LD_PRELOAD"); // the 64-bit programs that Wine starts cannot load this

    __asm__("mov %%gs, %0" : "=r"(gdtEntry));
    gdtEntry >>= 3;
    moveGsToLdt();

    // Wine puts fs in the LDT by itself once it finds the GDT full.
    for (struct user_desc filler = threadSegment(anyFreeEntry); syscall(SYS_set_thread_area, &filler) == 0;)
        filler.entry_number = anyFreeEntry;
}

struct Start
{
    void* (*function)(void*);
    void* argument;
};

static void* startThread(void* allocated)
{
    moveGsToLdt();
    const struct Start start = *(struct Start*)allocated;
    free(allocated);
    return start.function(start.argument);
}

// A new thread's gs is made from its parent's GDT entry, so parents take turns at having one.
int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*function)(void*),
                   void* argument)
{
    static pthread_mutex_t gdtLock = PTHREAD_MUTEX_INITIALIZER;
    __typeof__(&pthread_create) create = dlsym(RTLD_NEXT, "pthread_create");
    struct user_desc segment = threadSegment(gdtEntry);
    struct Start* start = malloc(sizeof *start);
    *start = (struct Start){function, argument};

    pthread_mutex_lock(&gdtLock);
    syscall(SYS_set_thread_area, &segment);
    loadGs(gdtEntry, inGdt);
    const int error = create(thread, attributes, startThread, start);
    loadGs(ldtEntry, inLdt);
    pthread_mutex_unlock(&gdtLock);

    if (error != 0)
        free(start);

    return error;
}
