// The process's response queue.
#include "store/ResponseQueue.h"

ResponseQueue& ResponseQueue::shared() {
    static ResponseQueue* queue = new ResponseQueue();  // lives as long as the threads using it
    return *queue;
}
