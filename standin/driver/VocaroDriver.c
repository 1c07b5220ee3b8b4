// standin/driver/VocaroDriver.c
// Stand-in for the effect driver: a kernel-mode driver that creates the control
// device \Device\VocaroCIDO (\DosDevices\VocaroCIDO), answers the four requests
// of the control channel, keeps the settings they carry and records every
// request for tests. Starting its service plugs the device in; stopping it
// unplugs it.
#include <ntddk.h>
#include "StandinProtocol.h"

static PDEVICE_OBJECT controlDevice;
static KSPIN_LOCK stateLock;
static StandinLog requestLog;
static StandinSettings settings;
static ULONG failMode;        // 0, or what happens once failCountdown runs out
static ULONG failCountdown;   // control-channel requests still accepted
static BOOLEAN linkPresent;
static PFILE_OBJECT hidingFile;  // the handle that hides the link until it closes

static const WCHAR deviceName[] = L"\\Device\\VocaroCIDO";
static const WCHAR linkName[] = L"\\DosDevices\\VocaroCIDO";

static void CopyBytes(void *to, const void *from, ULONG size)
{
  unsigned char *d = (unsigned char *)to;
  const unsigned char *s = (const unsigned char *)from;
  while (size--) *d++ = *s++;
}

static void ZeroBytes(void *to, ULONG size)
{
  unsigned char *d = (unsigned char *)to;
  while (size--) *d++ = 0;
}

// Size that each control-channel request must carry, or -1 for an unknown code.
static LONG ExpectedInputSize(ULONG code)
{
  // Activate's valid size is 0, so an unknown code needs a negative answer to stay distinct from
  // it. The equalizer's 80 bytes are ten doubles.
  switch (code) {
  case STANDIN_IOCTL_ACTIVATE:      return 0;
  case STANDIN_IOCTL_SET_EQUALIZER: return 80;
  case STANDIN_IOCTL_SET_EFFECTS:   return 4;
  case STANDIN_IOCTL_SET_SURROUND:  return 8;
  default:                          return -1;
  }
}

// Appends one request to the ring of the last STANDIN_LOG_CAPACITY requests.
static void RecordRequest(ULONG code, const void *input, ULONG size, ULONG accepted)
{
  ULONG slot;
  StandinRequest *r;
  // Once full, count stays at 512 while total keeps rising: after 513 requests total is 513 and
  // records[0] holds the second one.
  if (requestLog.count == STANDIN_LOG_CAPACITY) {
    // Full: drop the oldest by moving the ring down one place.
    ULONG i;
    for (i = 1; i < STANDIN_LOG_CAPACITY; ++i)
      CopyBytes(&requestLog.records[i - 1], &requestLog.records[i], sizeof(StandinRequest));
    --requestLog.count;
  }
  slot = requestLog.count++;
  ++requestLog.total;
  r = &requestLog.records[slot];
  // Clears what an older record left in the slot, so data past a short input reads as zeros. The
  // size field keeps the full length even when only the first 80 bytes are stored.
  ZeroBytes(r, sizeof *r);
  r->code = code;
  r->size = size;
  r->accepted = accepted;
  if (input)
    CopyBytes(r->data, input, size < STANDIN_MAX_INPUT ? size : STANDIN_MAX_INPUT);
}

// Applies one accepted control-channel request to the kept settings.
static void ApplyRequest(ULONG code, const void *input)
{
  // The copies use fixed lengths, so the caller must have matched the input size to the code
  // first. Activate has no input and leaves the pointer alone, which may be null.
  switch (code) {
  case STANDIN_IOCTL_SET_EQUALIZER: CopyBytes(settings.bands, input, sizeof settings.bands); break;
  case STANDIN_IOCTL_SET_SURROUND:  CopyBytes(&settings.surroundLevel, input, sizeof(double)); break;
  case STANDIN_IOCTL_SET_EFFECTS:   CopyBytes(&settings.flags, input, sizeof(ULONG)); break;
  case STANDIN_IOCTL_ACTIVATE:      ++settings.activations; break;
  }
}

// Removes the symbolic link so that opening the control device fails as if
// the device were unplugged. Called at passive level.
static void RemoveLink(void)
{
  UNICODE_STRING link;
  if (!linkPresent) return;
  RtlInitUnicodeString(&link, linkName);
  IoDeleteSymbolicLink(&link);
  linkPresent = FALSE;
}

// Makes the control device reachable by its name again. Called at passive level.
static NTSTATUS CreateLink(void)
{
  UNICODE_STRING name, link;
  NTSTATUS status;
  if (linkPresent) return STATUS_SUCCESS;
  RtlInitUnicodeString(&name, deviceName);
  RtlInitUnicodeString(&link, linkName);
  status = IoCreateSymbolicLink(&link, &name);
  linkPresent = NT_SUCCESS(status);
  return status;
}

// Returns the status from the parameter because the IRP may already be freed once
// IoCompleteRequest has been called.
static NTSTATUS Complete(PIRP irp, NTSTATUS status, ULONG_PTR information)
{
  irp->IoStatus.Status = status;
  irp->IoStatus.Information = information;
  IoCompleteRequest(irp, IO_NO_INCREMENT);
  return status;
}

static NTSTATUS NTAPI DispatchCreate(PDEVICE_OBJECT device, PIRP irp)
{
  KIRQL irql;
  (void)device;
  KeAcquireSpinLock(&stateLock, &irql);
  ++settings.opens;
  ++settings.openings;
  KeReleaseSpinLock(&stateLock, irql);
  return Complete(irp, STATUS_SUCCESS, 0);
}

// The close of the handle that hid the link brings the link back.
static NTSTATUS NTAPI DispatchClose(PDEVICE_OBJECT device, PIRP irp)
{
  PFILE_OBJECT file = IoGetCurrentIrpStackLocation(irp)->FileObject;
  KIRQL irql;
  BOOLEAN show = FALSE;
  (void)device;
  KeAcquireSpinLock(&stateLock, &irql);
  if (settings.opens) --settings.opens;
  if (file && file == hidingFile) {
    hidingFile = 0;
    show = TRUE;
  }
  KeReleaseSpinLock(&stateLock, irql);
  if (show) CreateLink();
  return Complete(irp, STATUS_SUCCESS, 0);
}

static NTSTATUS NTAPI DispatchControl(PDEVICE_OBJECT device, PIRP irp)
{
  PIO_STACK_LOCATION stack = IoGetCurrentIrpStackLocation(irp);
  ULONG code = stack->Parameters.DeviceIoControl.IoControlCode;
  ULONG inSize = stack->Parameters.DeviceIoControl.InputBufferLength;
  ULONG outSize = stack->Parameters.DeviceIoControl.OutputBufferLength;
  void *buffer = irp->AssociatedIrp.SystemBuffer;
  NTSTATUS status = STATUS_SUCCESS;
  ULONG_PTR information = 0;
  LONG expected;
  KIRQL irql;
  BOOLEAN vanish = FALSE;
  BOOLEAN hide = FALSE;
  (void)device;

  KeAcquireSpinLock(&stateLock, &irql);
  switch (code) {
  case STANDIN_IOCTL_READ_LOG:
    if (outSize < sizeof requestLog || !buffer) {
      status = STATUS_BUFFER_TOO_SMALL;
    } else {
      CopyBytes(buffer, &requestLog, sizeof requestLog);
      information = sizeof requestLog;
    }
    break;
  case STANDIN_IOCTL_CLEAR_LOG:
    ZeroBytes(&requestLog, sizeof requestLog);
    break;
  case STANDIN_IOCTL_READ_SETTINGS:
    if (outSize < sizeof settings || !buffer) {
      status = STATUS_BUFFER_TOO_SMALL;
    } else {
      CopyBytes(buffer, &settings, sizeof settings);
      information = sizeof settings;
    }
    break;
  case STANDIN_IOCTL_SET_REJECT:
    if (inSize != sizeof(ULONG) || !buffer) {
      status = STATUS_INVALID_PARAMETER;
    } else {
      ULONG on;
      CopyBytes(&on, buffer, sizeof on);
      settings.reject = on ? 1 : 0;
    }
    break;
  case STANDIN_IOCTL_FAIL_AFTER:
    if (inSize != sizeof(StandinFailAfter) || !buffer) {
      status = STATUS_INVALID_PARAMETER;
    } else {
      StandinFailAfter request;
      CopyBytes(&request, buffer, sizeof request);
      failMode = request.mode;
      failCountdown = request.requests;
    }
    break;
  case STANDIN_IOCTL_HIDE_NAME:
    // Opens fail while the device stays loaded, until this handle closes.
    if (hidingFile || !stack->FileObject) {
      status = STATUS_INVALID_DEVICE_STATE;
    } else {
      hidingFile = stack->FileObject;
      hide = TRUE;
    }
    break;
  default:
    expected = ExpectedInputSize(code);
    if (expected >= 0 && failMode && !settings.reject) {
      if (failCountdown == 0) {
        settings.reject = 1;
        vanish = failMode == STANDIN_FAIL_VANISH;
        failMode = 0;
      } else {
        --failCountdown;
      }
    }
    if (expected < 0)
      status = STATUS_INVALID_DEVICE_REQUEST;
    else if ((ULONG)expected != inSize || (inSize && !buffer))
      status = STATUS_INVALID_PARAMETER;
    else if (settings.reject)
      status = STATUS_DEVICE_NOT_READY;
    else
      ApplyRequest(code, buffer);
    RecordRequest(code, inSize ? buffer : 0, inSize, NT_SUCCESS(status) ? 1 : 0);
    break;
  }
  KeReleaseSpinLock(&stateLock, irql);
  if (vanish || hide) RemoveLink();
  return Complete(irp, status, information);
}

static void NTAPI DriverUnload(PDRIVER_OBJECT driver)
{
  (void)driver;
  RemoveLink();
  if (controlDevice) IoDeleteDevice(controlDevice);
  controlDevice = 0;
}

NTSTATUS NTAPI DriverEntry(PDRIVER_OBJECT driver, PUNICODE_STRING registryPath)
{
  UNICODE_STRING name;
  NTSTATUS status;
  (void)registryPath;

  KeInitializeSpinLock(&stateLock);
  ZeroBytes(&requestLog, sizeof requestLog);
  ZeroBytes(&settings, sizeof settings);
  failMode = 0;
  failCountdown = 0;
  hidingFile = 0;
  linkPresent = FALSE;

  RtlInitUnicodeString(&name, deviceName);
  status = IoCreateDevice(driver, 0, &name, FILE_DEVICE_UNKNOWN, 0, FALSE, &controlDevice);
  if (!NT_SUCCESS(status)) return status;

  status = CreateLink();
  if (!NT_SUCCESS(status)) {
    IoDeleteDevice(controlDevice);
    controlDevice = 0;
    return status;
  }

  driver->MajorFunction[IRP_MJ_CREATE] = DispatchCreate;
  driver->MajorFunction[IRP_MJ_CLOSE] = DispatchClose;
  driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] = DispatchControl;
  driver->DriverUnload = DriverUnload;
  return STATUS_SUCCESS;
}
