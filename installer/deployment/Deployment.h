// installer/deployment/Deployment.h
// One run of the installer as its command line asks: the usage, a
// command-line error, or the dialog (interactive, or running an operation by
// itself, shown or quiet); the log when asked for; the exit code.
#pragma once
#include "installer/deployment/CommandLine.h"
#include "installer/deployment/RunContext.h"

// Runs the installer for the command line in the context (who runs it and
// where); gives the process's exit code.
int RunDeployment(const InstallerCommandLine &commandLine, const RunContext &context);
