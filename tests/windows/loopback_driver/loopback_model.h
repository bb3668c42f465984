// SPDX-License-Identifier: MIT
/* The register model behind the loopback driver: one card of four axes whose
 * registers, ports and positions remember what was written, with just enough
 * behaviour (busy from a motion block until a stop request) for the library's
 * start-up, raw access and stop paths. Plain C without the kernel's headers:
 * the driver owns the locking and the I/O-request plumbing. */
#ifndef VEXA36_LOOPBACK_MODEL_H
#define VEXA36_LOOPBACK_MODEL_H

#include <stdint.h>

#include "loopback_protocol.h"

struct loopback_model {
  uint32_t axis_registers[LOOPBACK_AXES][LOOPBACK_AXIS_REGISTERS];
  uint32_t card_registers[(LOOPBACK_LAST_CARD_REGISTER - LOOPBACK_FIRST_CARD_REGISTER) / 4 + 1];
  int32_t ports[LOOPBACK_PORTS];
  int32_t absolute_position[LOOPBACK_AXES];
  int32_t relative_position[LOOPBACK_AXES];
  int32_t direction[LOOPBACK_AXES];
  /* Statistics. Requests are counted on arrival, refused ones included. */
  uint32_t requests;
  uint32_t motion_blocks;
  int32_t last_motion_axis;
  int32_t last_motion_pulses;
  uint32_t stop_requests;
};

/* How a request ended; the driver turns each into an NTSTATUS. */
enum loopback_outcome {
  LOOPBACK_DONE,
  LOOPBACK_BAD_LENGTH,   /* input or output length is not the request's */
  LOOPBACK_BAD_ARGUMENT, /* unknown command, wrong count, value out of range */
  LOOPBACK_UNKNOWN_CODE  /* not one of the three I/O-control codes */
};

/* The state right after the driver loads or after a reset request. */
void loopback_model_reset(struct loopback_model* model);

/* Serves one request in place on `buffer` (METHOD_BUFFERED: the input is
 * there and the output goes there). On LOOPBACK_DONE `*answered` is the
 * number of output bytes. */
enum loopback_outcome loopback_model_serve(struct loopback_model* model, uint32_t code,
                                           void* buffer, uint32_t in_length, uint32_t out_length,
                                           uint32_t* answered);

#endif
