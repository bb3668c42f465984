// SPDX-License-Identifier: MIT
/* A plug-and-play test driver that stands in for the card driver on Windows
 * (and under Wine): it registers the card driver's device interface, so that
 * the library finds it exactly as it finds the real one, and answers the three
 * I/O-control requests from the register model in loopback_model.c. Test use
 * only; never shipped. */
#include <ntddk.h>

#include "loopback_model.h"

struct loopback_device {
  PDEVICE_OBJECT lower;     /* next device down the stack, the bus's PDO */
  UNICODE_STRING link_name; /* symbolic link of the registered interface */
  BOOLEAN interface_enabled;
  KSPIN_LOCK model_lock;       /* requests from several handles may overlap */
  struct loopback_model model; /* lives as long as the device, not a handle */
};

static const GUID kInterfaceClass = LOOPBACK_INTERFACE_CLASS_INIT;

static struct loopback_device* device_of(PDEVICE_OBJECT device_object) {
  return (struct loopback_device*)device_object->DeviceExtension;
}

static NTSTATUS complete_request(PIRP irp, NTSTATUS status, ULONG_PTR information) {
  irp->IoStatus.Status = status;
  irp->IoStatus.Information = information;
  IoCompleteRequest(irp, IO_NO_INCREMENT);
  return status;
}

static NTSTATUS pass_down(struct loopback_device* device, PIRP irp) {
  IoSkipCurrentIrpStackLocation(irp);
  return IoCallDriver(device->lower, irp);
}

static void set_interface_state(struct loopback_device* device, BOOLEAN enabled) {
  if (device->interface_enabled == enabled || !device->link_name.Buffer) return;
  if (NT_SUCCESS(IoSetDeviceInterfaceState(&device->link_name, enabled))) {
    device->interface_enabled = enabled;
  }
}

/* ---- I/O-control requests ---- */

static NTSTATUS status_of(enum loopback_outcome outcome) {
  switch (outcome) {
    case LOOPBACK_DONE:
      return STATUS_SUCCESS;
    case LOOPBACK_BAD_LENGTH:
      return STATUS_INFO_LENGTH_MISMATCH;
    case LOOPBACK_BAD_ARGUMENT:
      return STATUS_INVALID_PARAMETER;
    case LOOPBACK_UNKNOWN_CODE:
      break;
  }
  return STATUS_INVALID_DEVICE_REQUEST;
}

static NTSTATUS NTAPI dispatch_device_control(PDEVICE_OBJECT device_object, PIRP irp) {
  struct loopback_device* device = device_of(device_object);
  PIO_STACK_LOCATION stack = IoGetCurrentIrpStackLocation(irp);
  const ULONG code = stack->Parameters.DeviceIoControl.IoControlCode;
  const ULONG in_length = stack->Parameters.DeviceIoControl.InputBufferLength;
  const ULONG out_length = stack->Parameters.DeviceIoControl.OutputBufferLength;
  uint32_t answered = 0;
  KIRQL irql;

  KeAcquireSpinLock(&device->model_lock, &irql);
  enum loopback_outcome outcome = loopback_model_serve(
      &device->model, code, irp->AssociatedIrp.SystemBuffer, in_length, out_length, &answered);
  KeReleaseSpinLock(&device->model_lock, irql);

  const NTSTATUS status = status_of(outcome);
  return complete_request(irp, status, NT_SUCCESS(status) ? answered : 0);
}

/* Opening and closing need nothing: the state belongs to the device. */
static NTSTATUS NTAPI dispatch_open_close(PDEVICE_OBJECT device_object, PIRP irp) {
  (void)device_object;
  return complete_request(irp, STATUS_SUCCESS, 0);
}

/* ---- Plug and play ---- */

static NTSTATUS NTAPI signal_completion(PDEVICE_OBJECT device_object, PIRP irp, PVOID event) {
  (void)device_object;
  (void)irp;
  KeSetEvent((PKEVENT)event, IO_NO_INCREMENT, FALSE);
  return STATUS_MORE_PROCESSING_REQUIRED;
}

/* Sends the request down and waits for the devices below to finish it, as a
 * start must be seen by the bus before the function driver acts on it. */
static NTSTATUS pass_down_and_wait(struct loopback_device* device, PIRP irp) {
  KEVENT done;
  KeInitializeEvent(&done, NotificationEvent, FALSE);
  IoCopyCurrentIrpStackLocationToNext(irp);
  IoSetCompletionRoutine(irp, signal_completion, &done, TRUE, TRUE, TRUE);
  if (IoCallDriver(device->lower, irp) == STATUS_PENDING) {
    KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, NULL);
  }
  return irp->IoStatus.Status;
}

static NTSTATUS start_device(struct loopback_device* device, PIRP irp) {
  NTSTATUS status = pass_down_and_wait(device, irp);
  if (NT_SUCCESS(status)) set_interface_state(device, TRUE);
  return complete_request(irp, status, irp->IoStatus.Information);
}

static NTSTATUS remove_device(PDEVICE_OBJECT device_object, PIRP irp) {
  struct loopback_device* device = device_of(device_object);
  set_interface_state(device, FALSE);
  irp->IoStatus.Status = STATUS_SUCCESS;
  NTSTATUS status = pass_down(device, irp);
  IoDetachDevice(device->lower);
  RtlFreeUnicodeString(&device->link_name);
  IoDeleteDevice(device_object);
  return status;
}

static NTSTATUS NTAPI dispatch_pnp(PDEVICE_OBJECT device_object, PIRP irp) {
  struct loopback_device* device = device_of(device_object);
  switch (IoGetCurrentIrpStackLocation(irp)->MinorFunction) {
    case IRP_MN_START_DEVICE:
      return start_device(device, irp);
    case IRP_MN_REMOVE_DEVICE:
      return remove_device(device_object, irp);
    case IRP_MN_SURPRISE_REMOVAL:
      set_interface_state(device, FALSE);
      irp->IoStatus.Status = STATUS_SUCCESS;
      return pass_down(device, irp);
    case IRP_MN_QUERY_REMOVE_DEVICE:
    case IRP_MN_CANCEL_REMOVE_DEVICE:
    case IRP_MN_QUERY_STOP_DEVICE:
    case IRP_MN_CANCEL_STOP_DEVICE:
    case IRP_MN_STOP_DEVICE:
      /* Nothing to release or hold: the model needs no hardware. */
      irp->IoStatus.Status = STATUS_SUCCESS;
      return pass_down(device, irp);
    default:
      return pass_down(device, irp);
  }
}

static NTSTATUS NTAPI dispatch_power(PDEVICE_OBJECT device_object, PIRP irp) {
  PoStartNextPowerIrp(irp);
  IoSkipCurrentIrpStackLocation(irp);
  return PoCallDriver(device_of(device_object)->lower, irp);
}

static NTSTATUS NTAPI dispatch_pass_down(PDEVICE_OBJECT device_object, PIRP irp) {
  return pass_down(device_of(device_object), irp);
}

static NTSTATUS NTAPI add_device(PDRIVER_OBJECT driver, PDEVICE_OBJECT bus_device) {
  PDEVICE_OBJECT device_object;
  NTSTATUS status =
      IoCreateDevice(driver, sizeof(struct loopback_device), NULL, FILE_DEVICE_UNKNOWN,
                     FILE_DEVICE_SECURE_OPEN, FALSE, &device_object);
  if (!NT_SUCCESS(status)) return status;

  struct loopback_device* device = device_of(device_object);
  KeInitializeSpinLock(&device->model_lock);
  loopback_model_reset(&device->model);
  status = IoRegisterDeviceInterface(bus_device, &kInterfaceClass, NULL, &device->link_name);
  if (NT_SUCCESS(status)) {
    device->lower = IoAttachDeviceToDeviceStack(device_object, bus_device);
    if (!device->lower) status = STATUS_NO_SUCH_DEVICE;
  }
  if (!NT_SUCCESS(status)) {
    RtlFreeUnicodeString(&device->link_name);
    IoDeleteDevice(device_object);
    return status;
  }
  device_object->Flags |= DO_BUFFERED_IO;
  device_object->Flags &= ~DO_DEVICE_INITIALIZING;
  return STATUS_SUCCESS;
}

static VOID NTAPI unload(PDRIVER_OBJECT driver) {
  (void)driver; /* every device went with its remove request */
}

NTSTATUS NTAPI DriverEntry(PDRIVER_OBJECT driver, PUNICODE_STRING registry_path) {
  (void)registry_path;
  for (int i = 0; i <= IRP_MJ_MAXIMUM_FUNCTION; ++i) {
    driver->MajorFunction[i] = dispatch_pass_down;
  }
  driver->MajorFunction[IRP_MJ_CREATE] = dispatch_open_close;
  driver->MajorFunction[IRP_MJ_CLEANUP] = dispatch_open_close;
  driver->MajorFunction[IRP_MJ_CLOSE] = dispatch_open_close;
  driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] = dispatch_device_control;
  driver->MajorFunction[IRP_MJ_PNP] = dispatch_pnp;
  driver->MajorFunction[IRP_MJ_POWER] = dispatch_power;
  driver->DriverExtension->AddDevice = add_device;
  driver->DriverUnload = unload;
  return STATUS_SUCCESS;
}
