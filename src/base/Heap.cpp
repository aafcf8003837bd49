#include "base/Heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace felt::Heap {

void GiveBackFreed() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace felt::Heap
